INSERT INTO GameState (GameID, Lv, UseInven) VALUES (27, 3, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (27, '큰불은 소방관에게 맡겨요!', '불은 셋, 소화기는 둘. 표지판 너머 조는 소방관을 번쩍 깨울 차가운 건 없을까요?', '화면을 왼쪽으로 밀어 소방서로 간 뒤, 조는 소방관에게 소화기를 뿌리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (27, 'AllBurned', '소화기가 모자라서 불이 번졌어요.'),
  (27, 'Fanned', '불난 집에 부채질을 하면 어떡해요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (27, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (27, 'Imp', 'Surprised', 1, '앗, 군고구마를 굽다가 그만…' || char(10) || '일부러 그런 건 아니야!'),
  (27, 'Oona', 'Scared', 0, '고양이네 집에 불이 났어!' || char(10) || '세 군데를 모두 꺼야 해.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (27, 'Oona', 'Happy', 0, '고마워요, 소방관 아저씨!' || char(10) || '깨워서 미안해요.'),
  (27, 'Imp', 'Sad', 1, '불장난은 다시는 안 할게…');

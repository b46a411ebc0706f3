INSERT INTO GameState (GameID, Lv) VALUES (61, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (61, '데굴데굴! 커다란 공벌레였네요.', '낙엽이 쓸고 지나가자' || char(10) || '아기 괴물이 동그랗게 말렸어요.' || char(10) || '큰 괴물은요?',
   '괴물을 위에서 아래로 쓰다듬고,' || char(10) || '공이 되면 오른쪽으로 굴리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (61, 'ItsBad', '으앙! 때리는 건 나빠요.'),
  (61, 'FoundGuard', '돌아가는 길엔 경비원이 숨어 있었어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (61, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (61, 'Imp', 'Laugh', 1, '출구는 내 괴물이 막았다!' || char(10) || '싸울래, 아니면 빙 돌아갈래?'),
  (61, 'Oona', 'Think', 0, '때리지 않고 비키게 할 순 없을까?' || char(10) || '어, 아기 괴물이 동그래졌네?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (61, 'Imp', 'Angry', 1, '쓰다듬어 준다고' || char(10) || '바로 굴러가면 어떡해!'),
  (61, 'Oona', 'Happy', 0, '너도 쓰다듬어 줄까?');

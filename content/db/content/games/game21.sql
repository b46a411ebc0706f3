INSERT INTO GameState (GameID, Lv, Timer) VALUES (21, 2, 25);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (21, '찰칵! 섬인 줄 알았던 친구까지' || char(10) || '모두 나왔어요.',
   '명단의 물고기는 머리에 야자수가 있네요.',
   '모래는 쓸어 내고, 보트는 왼쪽으로, 잠수부와 섬은 위로 미세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (21, 'AnotherOne', '찰칵! 어라, 사진에 빠진 친구가 있어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (21, 2, 15);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (21, 'Oona', 'Wave', 0, '단체 사진 찍자!' || char(10) || '명단에 있는 넷은 다 어디 갔지?'),
  (21, 'Imp', 'Laugh', 1, '타이머는 벌써 눌렀지!' || char(10) || '쓱쓱 밀어서 다 불러내 보시지.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (21, 'Oona', 'Cheer', 0, '하나, 둘, 셋, 김치!'),
  (21, 'Imp', 'Surprised', 1, '내가 어제 낮잠 잔 섬이 물고기였어?');

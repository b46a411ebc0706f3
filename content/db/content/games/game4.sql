INSERT INTO GameState (GameID, Lv, UsePad) VALUES (4, 2, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (4, '고양이가 못 가면 트럭이 오면 되죠.', '트럭에 안테나가 달려 있네요.',
   '트럭을 누른 다음, 화살표로 고양이가 있는 곳까지 몰고 오세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (4, 'FoundByThieves1', '쿵! 도둑과 부딪히고 말았어요.'),
  (4, 'FoundByThieves2', '손전등 불빛에 딱 걸렸어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (4, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (4, 'Imp', 'Smug', 1, '도둑들이 고양이만 찾고 있어.' || char(10) || '몰래 장난감 트럭에 태울 수 있을까?'),
  (4, 'Oona', 'Think', 0, '화살표로 움직이면 되는구나.' || char(10) || '그런데 빈틈이 안 보여…');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (4, 'Oona', 'Cheer', 0, '고양이 택시 도착했습니다!'),
  (4, 'Imp', 'Angry', 1, '도착점이 움직이는 게 어디 있어!');

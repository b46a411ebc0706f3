INSERT INTO GameState (GameID, Lv) VALUES (49, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (49, '거울 속에 이렇게 예쁜 고양이가!', '김이 빠져나갈 곳이 없어요.', '창문을 눌러 열고, 뿌연 거울을 쓱쓱 문지르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (49, 'NotFlush', '쏴아! 물 내리는 소리에 놀라 달아났어요.'),
  (49, 'DontDrink', '비춰 보랬더니 할짝할짝 마셔 버렸어요!'),
  (49, 'WaterOverflow', '콸콸! 욕조가 넘쳐서 쫄딱 젖었어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (49, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (49, 'Imp', 'Smug', 1, '얘는 자기 얼굴을 본 적이 없대.' || char(10) || '물에라도 비춰 주시지?'),
  (49, 'Oona', 'Think', 0, '욕실이 후끈후끈하네.' || char(10) || '얼굴을 또렷하게 보여 줘야지!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (49, 'Oona', 'Happy', 0, '어때, 마음에 들어?'),
  (49, 'Imp', 'Sad', 1, '이제 하루 종일 거울만 보겠군.' || char(10) || '나도 봐야 하는데.');

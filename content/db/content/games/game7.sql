INSERT INTO GameState (GameID, Lv, UseInven) VALUES (7, 3, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (7, '겉은 바삭, 속은 촉촉!', '칠판을 보세요. 고기가 다 익으면 연기가 어떻게 날까요?', '고기를 그릴에 올리고, 연기가 펑펑 날 때 전화기를 요리사에게 끌어다 놓으세요. 익은 고기는 고양이에게!');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (7, 'MeatUnripe', '아직 덜 익었어요. 고양이가 고개를 저어요.'),
  (7, 'MeatBurnt', '요리사가 한눈판 사이 숯덩이가 됐어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (7, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (7, 'Imp', 'Smug', 1, '요리사는 쿨쿨, 뚜껑은 꽉!' || char(10) || '고기가 익었는지 알 수 있겠어?'),
  (7, 'Oona', 'Think', 0, '고양이에게 잘 익은 고기를 주자.' || char(10) || '딱 익었을 때 요리사를 깨워야 해!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (7, 'Oona', 'Cheer', 0, '연기만 봐도 다 알지!'),
  (7, 'Imp', 'Sad', 1, '냄새 좋다… 나도 한 입만.');

INSERT INTO GameState (GameID, Lv) VALUES (68, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (68, '무섭게 생겼지만 달콤한 젤리였어요.', '두 전선은' || char(10) || '어디에 꽂혀 있을까요?' || char(10) || '덤불을 치워 보세요.', '분홍 자판기의 전선은 뱀 꼬리예요. 동전을 보라색 자판기로 끌어다 넣으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (68, 'RunSnake', '으악! 전선인 줄 알았는데 꼬리였어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (68, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (68, 'Oona', 'Happy', 0, '출출한데 간식 하나 뽑아야지.' || char(10) || '동전은 딱 하나!'),
  (68, 'Imp', 'Smug', 1, '한 대에는 진짜 뱀이 살아.' || char(10) || '딱 보면 알겠지?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (68, 'Oona', 'Cheer', 0, '쫀득쫀득! 뱀 젤리 한 입 줄까?'),
  (68, 'Imp', 'Angry', 1, '겉모습에 속을 줄 알았는데!');

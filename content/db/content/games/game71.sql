INSERT INTO GameState (GameID, Lv) VALUES (71, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (71, '폭신! 털끝 하나 안 젖었어요.', '떨어지는 꽃잎이 어디에 내려앉는지 보세요.',
   '거북이를 꾹 눌러 꽃잎이 떨어지는 곳까지 보낸 뒤 풍선을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (71, 'ImSorry', '풍덩! 거북이 방석을 빗나갔어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (71, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (71, 'Imp', 'Smug', 1, '고양이는 천장에, 바닥은 물바다!' || char(10) || '풍선을 터뜨려 보시지.'),
  (71, 'Oona', 'Think', 0, '거북이 등의 방석으로 받아 주자.' || char(10) || '꾹 누르고 있으면 앞으로 가!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (71, 'Oona', 'Cheer', 0, '바람까지 계산했지!'),
  (71, 'Imp', 'Angry', 1, '드라이어 전기세만 나갔잖아.');

INSERT INTO GameState (GameID, Lv, IfCat) VALUES (13, 1, 'Cheese');
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (13, '역시 고양이는 액체였어요.', '고양이는 담기는 그릇대로 모양이 바뀐대요.',
   '고양이를 끌어다 동그란 어항에 넣으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (13, 'WrongPosture', '콩! 그 자세로는 구멍에 안 맞아요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (13, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (13, 'Imp', 'Laugh', 1, '오늘의 쇼! 고양이가 저 동그란 구멍에' || char(10) || '딱 맞으면 풀어 주지.'),
  (13, 'Oona', 'Think', 0, '고양이는 말랑말랑하잖아.' || char(10) || '어디로 데려가야 동그래질까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (13, 'Imp', 'Surprised', 1, '뼈는 어디 간 거야?!'),
  (13, 'Oona', 'Cheer', 0, '동글동글해졌네! 데굴데굴 집에 가자.');

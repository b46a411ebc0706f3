INSERT INTO GameState (GameID, Lv) VALUES (15, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (15, '파도 이불을 덮고 모두 잠들었어요.', '달이 내려오면 바닷물도 따라 밀려와요.', '달을 끌어다 아기 물범 위에 놓으세요. 다섯 마리 모두요!');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (15, 'StillCold', '에취! 그걸로는 아직 추워요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (15, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (15, 'Imp', 'Laugh', 1, '바닷물을 저 멀리 빼 버렸지.' || char(10) || '오늘 밤은 꽤 추울걸?'),
  (15, 'Oona', 'Think', 0, '아기 물범 다섯이 떨고 있어.' || char(10) || '모두 이불을 덮어 주자!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (15, 'Oona', 'Cheer', 0, '잘 자, 얘들아. 달님도 고마워요!'),
  (15, 'Imp', 'Angry', 1, '달을 끌어 내리는 게 어딨어!');

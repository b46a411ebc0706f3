INSERT INTO GameState (GameID, Lv) VALUES (46, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (46, '취향은 본인에게 물어봐야죠.', '불을 붙이기 전에 냄새부터 맡게 해 주세요.', '초를 하나씩 코앞에 대 보고,' || char(10) || '고양이가 웃는 초에' || char(10) || '성냥을 끌어다 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (46, 'HateCandle', '에취! 오늘은 그 향이 아니래요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (46, 1, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (46, 'Imp', 'Smug', 1, '이 고양이는 좋아하는 향초를' || char(10) || '켜 줘야 잠이 들어.' || char(10) || '취향은 매번 바뀌지!'),
  (46, 'Oona', 'Think', 0, '성냥은 하나뿐이야.' || char(10) || '고양이니까 역시 생선 향일까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (46, 'Oona', 'Happy', 0, '쉿, 잠들었어.' || char(10) || '초는 내가 꼭 끄고 갈게.'),
  (46, 'Imp', 'Dizzy', 1, '하암... 나까지 졸리잖아.');

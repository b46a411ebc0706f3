INSERT INTO GameState (GameID, Lv, Timer) VALUES (33, 3, 15);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (33, '경첩이 있어야 뚜껑이 열리죠.', '계산이 맞아도 뚜껑이 안 열리면 소용없어요.',
   '숫자는 속임수예요. 뚜껑에 금색 경첩이 달린 상자를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (33, 'EasyToTeachCat', '철퍼덕! 계산은 고양이도 해요.' || char(10) || '열리는 상자를 찾아야죠.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (33, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (33, 'Imp', 'Smug', 1, '크림 파이 쇼! 열리는 상자는 딱 하나야.' || char(10) || '저 덧셈? 풀고 싶으면 풀든가.'),
  (33, 'Oona', 'Think', 0, '파이가 떨어지기 전에' || char(10) || '고양이가 숨을 상자를 누르자.' || char(10) || '그런데 문제가 너무 쉬운걸?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (33, 'Oona', 'Cheer', 0, '답이 적힌 상자가 열린다고는' || char(10) || '안 했잖아!'),
  (33, 'Imp', 'Angry', 1, '경첩을 보다니, 눈도 밝군!');

INSERT INTO GameState (GameID, Lv) VALUES (9, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (9, '똑똑똑! 예의가 최고의 열쇠예요.',
   '발 매트에 우편함까지, 여긴 누군가의 집이에요.',
   '옆집 꽃게처럼 조개를 빠르게 세 번 두드리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (9, 'RipeClam', '앗 뜨거! 조개구이가 될 뻔했잖아요.'),
  (9, 'CrashClam', '쩌적! 남의 집을 부수면 안 돼요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (9, 1, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (9, 'Imp', 'Laugh', 1, '고양이가 왕조개 속에 들어갔네!' || char(10) || '도구는 마음껏 빌려주지.'),
  (9, 'Oona', 'Think', 0, '아무도 다치지 않게' || char(10) || '조개를 열어야 해.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (9, 'Oona', 'Happy', 0, '실례합니다, 고양이 데리러 왔어요!'),
  (9, 'Imp', 'Angry', 1, '망치까지 빌려줬는데 노크라니!');

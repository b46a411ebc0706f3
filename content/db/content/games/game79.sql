INSERT INTO GameState (GameID, Lv) VALUES (79, 4);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (79, '컷! 영화 촬영 중이었어요.', '하늘에 웬 마이크와 줄이?' || char(10) || '한 걸음 물러나서 보세요.', '두 손가락을 오므려 화면을 작게 만드세요.' || char(10) || '(마우스 휠 아래로)');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (79, 'UmbrellaError', '우산이 홀랑! 누가 “NG!”래요.'),
  (79, 'BagError', '낙하산이 아니라 도시락 가방이었어요.'),
  (79, 'EagleError', '독수리는 대본에 없다며 가 버렸어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (79, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (79, 'Imp', 'Laugh', 1, '저 아저씨,' || char(10) || '벌써 한 시간째 떨어지는 중이야!'),
  (79, 'Oona', 'Think', 0, '한 시간이나? 뭔가 이상한데…' || char(10) || '무사히 땅에 내려 드리자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (79, 'Oona', 'Happy', 0, '멀리서 보니 다 보이네!'),
  (79, 'Imp', 'Angry', 1, '마이크 담당 누구야!' || char(10) || '화면에 나왔잖아!');

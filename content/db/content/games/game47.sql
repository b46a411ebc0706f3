INSERT INTO GameState (GameID, Lv) VALUES (47, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (47, '다섯 골 모두 깨끗하게 들어갔어요!', '던지기 전에 골대의 두 바퀴를 보세요.',
   '두 화살표가 같으면 그쪽으로,' || char(10) || '다르거나 잠겨 있으면' || char(10) || '가운데로 던지세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (47, 'WhereToGo', '빗나갔어요. 바퀴는 알고 있었는데요!'),
  (47, 'BrakeOut', '거의 다 왔는데 아까워요!' || char(10) || '바퀴가 엇갈리거나 잠기면 제자리예요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (47, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (47, 'Imp', 'Smug', 1, '다섯 골을 연달아 넣어 봐.' || char(10) || '골대는 내가 운전하지만!'),
  (47, 'Oona', 'Think', 0, '골대가 어디로 갈지 미리 알 수 없을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (47, 'Oona', 'Cheer', 0, '바퀴가 다 알려 주던걸?'),
  (47, 'Imp', 'Sad', 1, '깜빡이를 켜고 다닌 셈이잖아…');

INSERT INTO GameState (GameID, Lv) VALUES (18, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (18, '쭈욱, 젤리가 늘어났어요!', '벽에 붙은 그림을 보세요. 접시에 놓은 젤리를 옮기면 어떻게 될까요?',
   '7을 접시에 놓고' || char(10) || '옆 접시로, 또 옆 접시로 끌면' || char(10) || '7이 세 개가 돼요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (18, 'SoDifficult', '합이 21이 아니에요.' || char(10) || '같은 젤리가 더 있으면 좋을 텐데요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (18, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (18, 'Imp', 'Smug', 1, '세 접시에 끈적끈적 젤리를 올려 봐.' || char(10) || '합이 21이면 덮개를 열어 주지.'),
  (18, 'Oona', 'Think', 0, '덮개 안에서 야옹 소리가 나!' || char(10) || '그런데 젤리가 하나씩뿐이네?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (18, 'Oona', 'Cheer', 0, '옮기기만 했는데 젤리가 또 생겼어!'),
  (18, 'Imp', 'Angry', 1, '너무 끈적하게 만들었나 봐.');

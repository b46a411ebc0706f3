INSERT INTO GameState (GameID, Lv) VALUES (34, 4);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (34, '바람개비가 돌면 곱하기!', '더하기가 바람에 흔들리네요. 살짝 돌아가면 무엇이 될까요?',
   '먼저 왼쪽 바람개비를 눌러 곱하기로 만들고, 3, 6, 9를 차례로 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (34, 'CanNotCopy', '27이 아니에요.' || char(10) || '달걀은 늘릴 수도 없는데 어쩌죠?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (34, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (34, 'Imp', 'Smug', 1, '세 둥지에 달걀을 놓아' || char(10) || '27을 만들면 닭장을 열어 주지.' || char(10) || '달걀은 젤리처럼 늘어나지 않아!'),
  (34, 'Oona', 'Think', 0, '가장 큰 셋을 더해도 20인데?' || char(10) || '마지막 달걀을 놓기 전에 잘 생각하자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (34, 'Oona', 'Cheer', 0, '더하기를 돌리면 곱하기지!'),
  (34, 'Imp', 'Angry', 1, '바람개비를 꽂아 두는 게 아니었어!');

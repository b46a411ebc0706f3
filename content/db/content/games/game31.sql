INSERT INTO GameState (GameID, Lv) VALUES (31, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (31, '잼 자국이 다 알려 줬네요.', '잼은 찍을수록 옅어져요.', '자국이 진한 순서대로' || char(10) || '7, 2, 9, 4를 누르고' || char(10) || '확인을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (31, 'WhatDoYouWant', '"거기, 무슨 일이죠?" 경비 아저씨가 달려왔어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (31, 2, 40);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (31, 'Imp', 'Smug', 1, '냠냠, 잼 맛있다.' || char(10) || '고양이는 네 자리 비밀번호로' || char(10) || '가둬 놨지!'),
  (31, 'Oona', 'Think', 0, '세 번 틀리면 경비 아저씨가 온대.' || char(10) || '그런데 숫자판이 왜 끈적하지?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (31, 'Imp', 'Sad', 1, '손부터 씻을걸...');

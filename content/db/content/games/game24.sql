INSERT INTO GameState (GameID, Lv) VALUES (24, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (24, '찰칵! 손끝이 예민하시네요.',
   '쪽지의 화살표대로 천천히 돌려 보세요. 소리가 달라지는 곳이 있어요.',
   '다이얼을 시계 방향으로 돌리다 초록 불이 켜지면 멈추고, 열릴 때까지 반대로 천천히 돌리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (24, 'WrongPW', '경비 아저씨가 깼어요!' || char(10) || '비밀번호부터 조용히 맞춰야죠.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (24, 2, 40);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (24, 'Imp', 'Smug', 1, '고양이는 금고 안에 있지.' || char(10) || '비밀번호는 나도 까먹었어!'),
  (24, 'Oona', 'Think', 0, '쉿, 경비 아저씨가 깨면 안 돼.' || char(10) || '귀를 기울이며 다이얼을 돌려 보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (24, 'Oona', 'Cheer', 0, '열렸다! 답답했지?'),
  (24, 'Imp', 'Surprised', 1, '어… 번호가 뭐였는지' || char(10) || '나한테도 좀 알려 줄래?');

INSERT INTO GameState (GameID, Lv, Timer) VALUES (16, 2, 12);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (16, '곱셈 먼저! 목욕은 다음에 해요.', '앞에서부터 차례로 계산하면 안 돼요.',
   '곱셈을 먼저 하고 더하세요. 경첩이 달린 문이 정답이에요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (16, 'IKnew', '그럴 줄 알았어요!' || char(10) || '고양이가 쫄딱 젖었네요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (16, 2, 5);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (16, 'Imp', 'Smug', 1, '목욕 시간이다!' || char(10) || '정답이 적힌 문만 열리지.' || char(10) || '다른 문은 그냥 그림이야.'),
  (16, 'Oona', 'Think', 0, '비눗방울이 욕조에 닿기 전에' || char(10) || '맞는 문을 눌러야 해!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (16, 'Oona', 'Cheer', 0, '더하기보다 곱하기가 먼저지!' || char(10) || '진짜 문에는 금색 경첩도 달려 있네.'),
  (16, 'Imp', 'Angry', 1, '쳇, 물까지 데워 놨는데.');

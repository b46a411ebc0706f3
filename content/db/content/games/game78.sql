INSERT INTO GameState (GameID, Lv) VALUES (78, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (78, '닿을 듯 말 듯, 집까지 달려요!', '말이 먹고 싶어 하는 건' || char(10) || '아직 땅속에 있어요.' || char(10) || '바로 주면 안 돼요.',
   '새싹에 물을 주고, 당근을 낚싯바늘에 건 뒤 "이랴!"를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (78, 'AngryHorse', '히힝! 꼬리는 건드리지 마세요.'),
  (78, 'HorseStop', '사과가 툭! 주워 먹느라 멈춰 버렸어요.'),
  (78, 'WhyNotRun', '왜 안 달리지? 바나나는 질색이래요.'),
  (78, 'NeedObject', '빈 낚싯대로는 꿈쩍도 안 해요.'),
  (78, 'WhatAWaste', '아까워라! 날름 먹고 제자리에서만 뛰네요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (78, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (78, 'Imp', 'Smug', 1, '세상에서 제일 게으른 말이야.' || char(10) || '한 발짝도 안 갈걸?'),
  (78, 'Oona', 'Think', 0, '달리고 싶게 만든 다음에' || char(10) || '"이랴!"를 누르자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (78, 'Oona', 'Cheer', 0, '도착하면 당근은 꼭 줄게!'),
  (78, 'Imp', 'Angry', 1, '저렇게 빠른 말이었어?');

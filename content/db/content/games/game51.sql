INSERT INTO GameState (GameID, Lv) VALUES (51, 4);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (51, '생일 축하해요! 나이도 딱 맞혔어요.', '유난히 밝은 초가 있네요.' || char(10) || '정말 한 개일까요?',
   '후 불어 [B 키] 불을 끄고, 겹친 초를 모두 끌어내 세어 보세요. 마이크가 안 되면 흔드세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (51, 'HotHand', '앗, 뜨거워! 켜진 초는 만지면 안 돼요.'),
  (51, 'WrongAge', '주인공이 토라졌어요.' || char(10) || '보이는 초가 전부일까요?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (51, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (51, 'Imp', 'Smug', 1, '케이크의 초는 나이만큼 꽂았어.' || char(10) || '오늘의 주인공은 몇 살일까?'),
  (51, 'Oona', 'Think', 0, '다섯 살치고는 키가 큰데…' || char(10) || '촛불부터 후 불어 [B 키] 끄고 살펴보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (51, 'Oona', 'Cheer', 0, '초 뒤에 초가 숨어 있었네. 생일 축하해!'),
  (51, 'Imp', 'Sad', 1, '줄 맞춰 꽂느라 밤을 새웠는데…');

INSERT INTO GameState (GameID, Lv) VALUES (51, 4);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (51, '생일 축하해요! 나이도 딱 맞혔어요.', '유난히 밝은 초가 있어요. 만지기 전에 불부터 꺼야겠죠?',
   '후 불어 [B 키] 불을 끄고 (마이크가 안 되면 흔들기), 겹친 초를 모두 끌어내 센 뒤 입력하세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (51, 'HotHand', '앗, 뜨거워! 켜진 초는 만지면 안 돼요.'),
  (51, 'WrongAge', '내 나이도 몰라? 초를 끄고 하나하나 세어 봐!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (51, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (51, 'Imp', 'Smug', 1, '케이크의 초는 나이만큼 꽂았어. 오늘의 주인공은 몇 살일까?'),
  (51, 'Oona', 'Think', 0, '다섯 살치고는 키가 큰데… 촛불부터 후 끄고 살펴보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (51, 'Oona', 'Cheer', 0, '초 뒤에 초가 숨어 있었네. 생일 축하해!'),
  (51, 'Imp', 'Sad', 1, '줄 맞춰 꽂느라 밤을 새웠는데…');

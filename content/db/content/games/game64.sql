INSERT INTO GameState (GameID, Lv, Timer) VALUES (64, 2, 40);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (64, '맞아요, 오늘은 바로 오늘이죠!',
   '거미줄 낀 달력은 몇 년째 그대로예요.' || char(10) || '진짜 오늘은 무슨 요일일까요?',
   '가게 달력은 잊으세요. 지금 게임을 하고 있는 진짜 오늘의 요일을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (64, 'WrongDay', '{0}이라고요?' || char(10) || '손님이 약속을 놓치고 말았어요.'),
  (64, 'HeIsGone', '기다리던 손님이 그냥 가 버렸어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (64, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (64, 'Oona', 'Idle', 0, '손님이 바쁘신가 봐.' || char(10) || '오늘이 무슨 요일인지 알려 드리자.'),
  (64, 'Imp', 'Smug', 1, '달력을 보면 되잖아?' || char(10) || '거미줄이 좀 꼈지만 말이야!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (64, 'Oona', 'Cheer', 0, '오늘이 무슨 요일인지는' || char(10) || '화면 밖의 네가 제일 잘 알지!'),
  (64, 'Imp', 'Angry', 1, '쳇, 골동품 달력을 어렵게 구해 왔는데!');

INSERT INTO GameState (GameID, Lv) VALUES (32, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (32, '커다란 별이 활짝 웃어요.', '별끼리 겹치면 커져요.' || char(10) || '별은 하늘에만' || char(10) || '있는 게 아니에요.', '하늘의 별 셋, 웅덩이에 비친 별, 악마 머리 위의 별을 끌어 하나로 합치세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (32, 'DontBotherMe', '"별 보는데 방해하지 마!" 아이가 토라졌어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (32, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (32, 'Oona', 'Think', 0, '저 아이는 커다란 별이 보고 싶대.' || char(10) || '그런데 오늘 별은 다 조그맣네.'),
  (32, 'Imp', 'Dizzy', 1, '아야, 가로등에 쿵 했어...' || char(10) || '눈앞에 별이 빙글빙글 도네.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (32, 'Imp', 'Surprised', 1, '어? 어지러운 게 싹 나았잖아!'),
  (32, 'Oona', 'Happy', 0, '별을 빌려줘서 고마워.');

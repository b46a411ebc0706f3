INSERT INTO GameState (GameID, Lv, Timer) VALUES (35, 2, 20);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (35, '삐악 소리를 못 내는 병아리가 있었네요.',
   '진짜 병아리는 졸면서도 꾸벅꾸벅 움직여요.',
   '꼼짝도 하지 않고 흰 줄무늬가 있는 병아리를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (35, 'CanNotFind', '기다리던 강아지가 잠들어 버렸어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (35, 2, 8);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (35, 'Imp', 'Smug', 1, '강아지의 노란 공?' || char(10) || '글쎄, 여긴 병아리밖에 없는데?'),
  (35, 'Oona', 'Think', 0, '분명 이 안에 있어.' || char(10) || '강아지가 지치기 전에 찾아 주자!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (35, 'Oona', 'Happy', 0, '자, 네 공이야. 물어 와!'),
  (35, 'Imp', 'Angry', 1, '부리를 얼마나 정성껏 붙였는데!');

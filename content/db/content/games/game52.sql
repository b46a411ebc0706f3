INSERT INTO GameState (GameID, Lv, Timer) VALUES (52, 2, 15);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (52, '유령이 더 놀랐네요!', '부엉이가 울 때 유령이 어떻게 하나요?',
   '마이크에 대고' || char(10) || '왁! 소리치세요 [B 키].' || char(10) || '마이크가 안 되면 흔드세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (52, 'ItsAGhost', '으악, 유령이다! 비명도 못 질렀어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (52, 1, 8);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (52, 'Imp', 'Laugh', 1, '이 숲에는 유령이 나온대.' || char(10) || '코앞에 오기 전에 쫓아내 봐!'),
  (52, 'Imp', 'Smug', 1, '그럼 난 잠깐 볼일이 있어서…'),
  (52, 'Oona', 'Scared', 0, '무, 무서워서 목소리가 안 나와.' || char(10) || '나 대신 어떻게 좀 해 줘!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (52, 'Oona', 'Angry', 0, '볼일이라더니, 너였구나!'),
  (52, 'Imp', 'Dizzy', 1, '아이고, 귀야… 목청 한번 크네.');

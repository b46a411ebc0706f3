INSERT INTO GameState (GameID, Lv, Timer, UseShake) VALUES (2, 2, 25, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (2, '쿵! 코코넛이 케이크를 지켰어요.', '땅이 울릴 때마다 코코넛이 달랑거려요. 더 크게 울리면?', '휴대폰을 세게 흔들어 지진을 일으키세요. (S 키)');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (2, 'DinosaurEat', '와앙! 공룡이 케이크를 꿀꺽했어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (2, 2, 15);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (2, 'Imp', 'Laugh', 1, '생일 파티에' || char(10) || '배고픈 공룡을 초대했지!'),
  (2, 'Oona', 'Scared', 0, '쿵쿵, 땅이 다 흔들리잖아!' || char(10) || '케이크를 뺏기기 전에 막아야 해.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (2, 'Oona', 'Cheer', 0, '생일 축하해!' || char(10) || '공룡은 코코넛이나 먹으라고 하자.'),
  (2, 'Imp', 'Dizzy', 1, '으으, 나까지 어지럽잖아…');

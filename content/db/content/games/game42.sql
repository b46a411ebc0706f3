INSERT INTO GameState (GameID, Lv, Timer) VALUES (42, 2, 25);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (42, '후, 후, 후! 따뜻해졌어요.', '바람이 지나갈 때 불씨를 잘 보세요.',
   '마이크에 대고' || char(10) || '후, 후, 후 부세요 [B 키].' || char(10) || '마이크가 안 되면 흔드세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (42, 'HowToHitUp', '불씨가 꺼졌어요. 에취!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (42, 1, 10);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (42, 'Imp', 'Smug', 1, '성냥은 내가 다 숨겼지.' || char(10) || '불씨가 꺼지기 전에 모닥불을 피워 봐!'),
  (42, 'Oona', 'Sad', 0, '으, 추워. 입김이 다 보이네.' || char(10) || '거기 너, 좀 도와줄래?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (42, 'Oona', 'Happy', 0, '아, 따뜻해. 네 입김 덕분이야!'),
  (42, 'Imp', 'Sad', 1, '저기… 나도 좀 쬐면 안 될까?');

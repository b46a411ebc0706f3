INSERT INTO GameState (GameID, Lv, Timer, UsePad) VALUES (22, 3, 15, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (22, '털끝 하나 안 찔렸어요!', '낙엽은 맞아도 괜찮아요. 밤송이만 보세요.',
   '다람쥐 바로 밑은 피하고, 밤송이가 머리 위에 올 때만 화살표를 눌러 조금씩 비키세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (22, 'GoAway', '앗, 따가워! 밤송이에 맞았어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (22, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (22, 'Imp', 'Smug', 1, '다람쥐들이 밤 따는 날이야.' || char(10) || '15초만 버텨 보시지!'),
  (22, 'Oona', 'Think', 0, '고양이가 위험해!' || char(10) || '화살표를 꾹 눌러서 밤송이를 피하자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (22, 'Oona', 'Cheer', 0, '다 피했다! 오늘 간식은 군밤이야.'),
  (22, 'Imp', 'Angry', 1, '쳇, 다람쥐들이 살살 던졌잖아!');

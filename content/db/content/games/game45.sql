INSERT INTO GameState (GameID, Lv) VALUES (45, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (45, '쉿, 우나가 잠들었어요.', '저 음량 막대, 어디서 많이 보지 않았나요?',
   '휴대폰의 음량 줄이기 버튼을 [- 키] 세 번 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (45, 'EarPlug', '귀마개가 나팔 소리에 뽁 튀어 나갔어요.'),
  (45, 'Cocoa', '깜짝 놀라 코코아를 뒤집어썼어요.'),
  (45, 'Pill', '비타민이었네요. 기운이 펄펄 나요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (45, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (45, 'Imp', 'Laugh', 1, '한밤의 음악회에 온 걸 환영해!' || char(10) || '어디 한번 자 보시지.'),
  (45, 'Oona', 'Angry', 0, '너무 시끄러워! 누가 소리 좀 줄여 줘.' || char(10) || '자고 싶단 말이야.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (45, 'Imp', 'Surprised', 1, '……! ……?! (내 목소리까지 줄였잖아!)'),
  (45, 'Oona', 'Sleep', 0, '음냐… 음량은 아침에 다시 올려 줘…');

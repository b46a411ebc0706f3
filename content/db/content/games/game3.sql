INSERT INTO GameState (GameID, Lv, ActionLimit) VALUES (3, 3, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (3, '모두 세 칸씩, 붕어빵도 무사해요.', '열두 칸이니 한 마리에 세 칸이에요. 조각의 방향은 달라도 돼요.', '맨 오른쪽 한 줄을 세로로 자르고, 남은 왼쪽만 가로로 두 번 자르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (3, 'CutFish', '붕어빵은 통째로, 조각은 똑같이 넷!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (3, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (3, 'Imp', 'Smug', 1, '케이크를 똑같이 넷으로 나눠 봐.' || char(10) || '칼질은 딱 세 번!'),
  (3, 'Imp', 'Laugh', 1, '참, 가운데 붕어빵을 자르면' || char(10) || '다들 울어 버릴걸?'),
  (3, 'Oona', 'Think', 0, '분홍 선을 따라 쓱 그으면 돼.' || char(10) || '가다가 멈춰도 되겠지?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (3, 'Oona', 'Cheer', 0, '붕어빵 조각은' || char(10) || '가위바위보로 정하자!');

INSERT INTO GameState (GameID, Lv, UseInven) VALUES (26, 3, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (26, '햇빛 한 줄기면 충분했어요.', '사다리를 묶은 밧줄에 햇빛이 닿으면 좋을 텐데요.', '수건을 눌러 걷고, 햇빛과 밧줄이 만나는 곳에 돋보기를 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (26, 'DoorBlocked', '문은 열렸는데 벽이에요!'),
  (26, 'Trapped', '철컹! 친절한 표시는 함정이었어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (26, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (26, 'Imp', 'Laugh', 1, '갇혔지롱! 불쌍하니까' || char(10) || '열쇠랑 점프용 쿠션은 두고 갈게.'),
  (26, 'Oona', 'Think', 0, '수상한데... 어쨌든 탈출이야!' || char(10) || '물건은 눌러서 챙기고' || char(10) || '위로 끌어서 써 보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (26, 'Oona', 'Cheer', 0, '돋보기 잘 썼어요, 탐정님!'),
  (26, 'Imp', 'Angry', 1, '내 빨래! 방금 널었단 말이야!');

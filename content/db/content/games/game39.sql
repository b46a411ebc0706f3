INSERT INTO GameState (GameID, Lv, UseZoom) VALUES (39, 2, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (39, '버섯 집에 쏙 들어가 있었네요.', '발자국이 점점 작아져요. 가까이에서 봐야겠어요.', '두 손가락(마우스 휠)으로' || char(10) || '그루터기를 확대하고' || char(10) || '빨간 버섯 집을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (39, 'ManHide', '쉿! 꼬리를 달고 숨바꼭질하던 아저씨였어요.'),
  (39, 'ManGuard', '"여긴 숲 경비실이야!" 고양이는 없대요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (39, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (39, 'Imp', 'Smug', 1, '고양이한테 마법을 걸어서' || char(10) || '어느 집에 넣어 뒀지.' || char(10) || '눈을 크게 떠도 안 보일걸?'),
  (39, 'Oona', 'Think', 0, '발자국이 좀 이상해.' || char(10) || '두 손가락(마우스 휠)으로' || char(10) || '자세히 들여다보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (39, 'Oona', 'Cheer', 0, '마법이 풀렸다! 작아도 귀여웠는데.'),
  (39, 'Imp', 'Angry', 1, '그걸 찾다니, 눈이 돋보기냐!');

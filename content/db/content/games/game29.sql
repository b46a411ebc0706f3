INSERT INTO GameState (GameID, Lv) VALUES (29, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (29, '바구니에 쏙! 때를 잘 맞췄어요.', '다음 창문이 가려져 있으면 고양이는 바로 아래로 떨어져요.', '고양이를 바구니 위 창문까지 몰고, 노란 고리를 당긴 다음 한 번 더 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (29, 'SorryUncle2', '첨벙! 목욕 중인 아저씨, 죄송해요!'),
  (29, 'BiteDog', '멍멍! 하필 개집 위로 떨어졌어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (29, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (29, 'Imp', 'Smug', 1, '저 고양이는 건드리면' || char(10) || '열린 옆 창문으로 달아나지.' || char(10) || '잡을 수 있겠어?'),
  (29, 'Oona', 'Think', 0, '발자국을 따라 도는구나.' || char(10) || '푹신한 바구니로 받아야겠어!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (29, 'Oona', 'Cheer', 0, '잡았다! 술래잡기는 이제 끝.'),
  (29, 'Imp', 'Angry', 1, '아저씨 비명을 듣고 싶었는데!');

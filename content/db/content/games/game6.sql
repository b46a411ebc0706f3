INSERT INTO GameState (GameID, Lv, Timer) VALUES (6, 2, 30);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (6, '못 막을 땐 피하는 게 최고!', '벽에 세 가지 물감이 다 튀어 있어요. 깨끗한 곳은 어디일까요?', '철문을 눌러 열고, 고양이를 그 안으로 끌어다 숨기세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (6, 'CutColorLine', '펑! 고양이가 분홍색이 됐어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (6, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (6, 'Imp', 'Smug', 1, '물감 폭탄이다! 빨강, 파랑, 초록.' || char(10) || '어느 선을 자를래?'),
  (6, 'Oona', 'Think', 0, '방금 목욕한 고양이야.' || char(10) || '물감이 한 방울도 묻으면 안 돼!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (6, 'Oona', 'Happy', 0, '선을 꼭 자르라는 법은 없잖아?'),
  (6, 'Imp', 'Angry', 1, '에퉤퉤! 나만 뒤집어썼잖아!');

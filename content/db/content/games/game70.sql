INSERT INTO GameState (GameID, Lv) VALUES (70, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (70, '사진이랑 다르니까 통과!', '경비원은 벽보에 있는 얼굴만 막아요.',
   '코안경을 벽보에 씌우고, 그 벽보의 주인공을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (70, 'OnePhoneBlocked', '통화하는 척해도 벽보랑 똑같은걸요.'),
  (70, 'MaskBlocked', '코안경은 벗으세요! 앗, 벽보의 그 얼굴!'),
  (70, 'CatBlocked', '벽보의 그 고양이군! 못 지나갑니다.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (70, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (70, 'Imp', 'Smug', 1, '너희 둘 다 통행금지야.' || char(10) || '벽보와 똑같이 생기면 못 지나가!'),
  (70, 'Oona', 'Think', 0, '우리를 누르면 걸어가.' || char(10) || '하나만 지나가도 만날 수 있어!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (70, 'Oona', 'Cheer', 0, '나를 못 바꾸면 사진을 바꾸면 되지!'),
  (70, 'Imp', 'Angry', 1, '저 경비원, 눈썰미가 왜 저래?');

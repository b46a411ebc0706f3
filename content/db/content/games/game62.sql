INSERT INTO GameState (GameID, Lv) VALUES (62, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (62, '거짓말도 쓸 데가 있네요.', '선반 위 나무 인형에게 말을 걸어 보세요. 정말일까요?', '인형의 코끝을 잡고 텔레비전의 빨간 버튼까지 쭉 당기세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (62, 'AllPoured', '와르르! 아저씨가 간식을 다 쏟았어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (62, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (62, 'Imp', 'Smug', 1, '텔레비전을 켜 봐.' || char(10) || '단, 텔레비전에 손대기는 없기!'),
  (62, 'Oona', 'Think', 0, '아저씨는 간식 때문에' || char(10) || '꼼짝도 못 하시는데…');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (62, 'Oona', 'Cheer', 0, '손은 안 댔어. 코를 댔지!'),
  (62, 'Imp', 'Dizzy', 1, '안 늘어난다며, 이 거짓말쟁이!');

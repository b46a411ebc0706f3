INSERT INTO GameState (GameID, Lv) VALUES (37, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (37, '눈사람이 좋아하는 문이 정답!', '뜨거운 걸 누구보다 잘 아는 친구가 있어요.',
   '눈사람을 문마다 끌어다 대 보세요. 녹지 않는 오른쪽 문을 누르면 돼요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (37, 'FireFire', '에취! 감기 걸린 아기 용의 방이었어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (37, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (37, 'Imp', 'Smug', 1, '세 문 중 하나에만 고양이가 있어.' || char(10) || '나머지엔 불 뿜는 용이 있지!'),
  (37, 'Oona', 'Think', 0, '표지판은 못 믿겠어.' || char(10) || '열기 전에 문이 뜨거운지 알 수 없을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (37, 'Oona', 'Cheer', 0, '고마워, 눈사람아!'),
  (37, 'Imp', 'Sad', 1, '표지판 그리느라 밤새웠는데…');

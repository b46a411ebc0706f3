INSERT INTO GameState (GameID, Lv, Timer) VALUES (74, 4, 30);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (74, '노래를 따라 밧줄이 쑥쑥!', '바구니 속 밧줄은' || char(10) || '새의 노래를 따라가요.' || char(10) || '새가 더 높이 있다면요?',
   '우나에게 우산을 주고, 날아온 새를 절벽 위 하늘로 끌어 올리세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (74, 'CatsGone', '가지가 뚝! 고양이가 떠내려갔어요.'),
  (74, 'CatsGone2', '물이 차올라 둘 다 둥둥 떠내려갔어요.'),
  (74, 'ShesGone', '썩은 동아줄이었어요! 우나가 떠내려가요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (74, 2, 12);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (74, 'Imp', 'Smug', 1, '나뭇가지는 삐걱, 강물은 넘실.' || char(10) || '시간이 없을걸?'),
  (74, 'Oona', 'Think', 0, '내려가서 고양이를 받고,' || char(10) || '다시 올라와야 해!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (74, 'Oona', 'Cheer', 0, '음악을 아는 밧줄이네!'),
  (74, 'Imp', 'Angry', 1, '내 마술 밧줄을 멋대로 쓰다니!');

INSERT INTO GameState (GameID, Lv, UseShake) VALUES (36, 2, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (36, '마시기 전에 잘 흔들어 주세요!', '노랑과 파랑이 따로 놀아요. 벽의 비법을 보세요.', '휴대폰을 흔들어 약을 섞은 뒤, 달팽이에게 끌어다 주세요. (S 키)');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (36, 'MyMistake', '앗, 실수! 이 약이 아니었나 봐요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (36, 1, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (36, 'Imp', 'Laugh', 1, '고양이를 달팽이로 만들었지!' || char(10) || '초록 약을 먹어야 돌아올걸.'),
  (36, 'Oona', 'Think', 0, '초록 약이라…' || char(10) || '기회는 한 번뿐이야.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (36, 'Oona', 'Cheer', 0, '노랑 더하기 파랑은 초록!'),
  (36, 'Imp', 'Angry', 1, '내 특제 꿀꿀 주스는 왜 안 먹여!');

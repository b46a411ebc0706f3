INSERT INTO GameState (GameID, Lv, UseInven) VALUES (44, 4, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (44, '쥐를 낚고, 그 쥐로 고양이를 낚았어요.', '하수구 속 장난감 쥐는 쇠로 되어 있어요.', '자석에 실을 묶어 쥐를 건지세요. 쥐에도 실을 묶어 고양이를 꾀어낸 뒤 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (44, 'SurpriseGuard', '누구야! 경비 아저씨를 깨웠어요.'),
  (44, 'SurpriseSnake', '쉬익! 삐져나온 건 뱀의 혀였어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (44, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (44, 'Imp', 'Smug', 1, '겁쟁이 고양이는 안 나올걸.' || char(10) || '어디 간식이라도 있나' || char(10) || '열쇠로 열어 보시든가.'),
  (44, 'Oona', 'Think', 0, '밖으로 꾀어내서 콕 눌러 줘야지.'),
  (44, 'Oona', 'Point', 0, '가방에서 실을 위로 꺼내' || char(10) || '다른 물건에 놓으면 묶을 수 있어!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (44, 'Oona', 'Cheer', 0, '월척이다! 오늘 낚시는 대성공!'),
  (44, 'Imp', 'Sad', 1, '그 쥐, 내가 잃어버린 건데...');

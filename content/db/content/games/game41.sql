INSERT INTO GameState (GameID, Lv, UseInven) VALUES (41, 2, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (41, '솜사탕인 줄 알고 싹 비웠어요.', '모양은 벌써 똑같아요.' || char(10) || '빨강에 하양을 더하면' || char(10) || '무슨 색일까요?', '브로콜리에 딸기 시럽과 우유를 뿌린 다음, 아이에게 끌어다 주세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (41, 'NotHungry', '"솜사탕 아니잖아. 배 안 고파!"');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (41, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (41, 'Imp', 'Laugh', 1, '이 꼬마는 솜사탕 말고는 입도 안 대.' || char(10) || '브로콜리를 먹여 보시지!'),
  (41, 'Oona', 'Think', 0, '가방에 있는 걸 끌어다 뿌리고' || char(10) || '가져다주면 먹지 않을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (41, 'Imp', 'Surprised', 1, '딸기 우유 맛 브로콜리라고?' || char(10) || '...한 입만.');

INSERT INTO GameState (GameID, Lv, UseInven) VALUES (53, 3, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (53, '딸랑딸랑! 밥 소리는 못 참죠.', '찾지 말고 불러 보세요.' || char(10) || '선반 위 종은 너무 높지만' || char(10) || '용수철 개구리라면 닿겠죠?',
   '개구리를 꾹 눌렀다 떼면 종이 떨어져요.' || char(10) || '그 종을 밥그릇에 가져가세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (53, 'Sorry', '앗, 죄송해요! 고양이인 줄 알았어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (53, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (53, 'Imp', 'Laugh', 1, '또 꼬리를 보고 찾으려고?' || char(10) || '그럴 줄 알고 잔뜩 붙여 놨지!'),
  (53, 'Oona', 'Think', 0, '마침 저녁 먹을 시간이네.' || char(10) || '스스로 나오게 할 수 없을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (53, 'Oona', 'Surprised', 0, '어디 숨어 있었던 거야?'),
  (53, 'Imp', 'Angry', 1, '밥 한 그릇에 배신하다니!');

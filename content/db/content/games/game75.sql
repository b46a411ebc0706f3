INSERT INTO GameState (GameID, Lv) VALUES (75, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (75, '세상에서 제일 폭신한 동상이에요.', '어느 길로 가도 들켜요.' || char(10) || '저 동상, 누굴 닮았나요?', '고양이를 끌어다 비어 있는 받침대 위에 올려놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (75, 'SorryHide', '덤불이 너무 작아서 들켰어요.'),
  (75, 'IWasFound', '고양이 하면 상자! 아저씨도 알아요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (75, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (75, 'Imp', 'Smug', 1, '경비 아저씨가 쫓아온다!' || char(10) || '왼쪽일까, 오른쪽일까?'),
  (75, 'Oona', 'Think', 0, '하얀 고양이가' || char(10) || '들키지 않게 숨겨 주자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (75, 'Oona', 'Happy', 0, '숨도 안 쉬고 잘 참았어!'),
  (75, 'Imp', 'Angry', 1, '둘 중에 고르라니까!');

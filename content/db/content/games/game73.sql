INSERT INTO GameState (GameID, Lv) VALUES (73, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (73, '늘 거기 있어서 오히려 안 보였죠?',
   '돋보기를 카드에 대 보세요. 그런데 발자국은 어디로 이어질까요?',
   '화면 왼쪽 아래, 꼬마 악마가 그려진 버튼을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (73, 'IsThisCat', '야옹? 가면을 쓴 고양이였어요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (73, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (73, 'Imp', 'Laugh', 1, '오늘의 마술은 분신술!' || char(10) || '이 화면에 진짜 나는 하나뿐이지.'),
  (73, 'Oona', 'Think', 0, '기회는 한 번.' || char(10) || '돋보기로 살펴보고 진짜를 누르자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (73, 'Oona', 'Point', 0, '찾았다! 버튼인 척해도 소용없어.'),
  (73, 'Imp', 'Dizzy', 1, '여태 한 번도 안 들켰는데!');

INSERT INTO GameState (GameID, Lv) VALUES (55, 5);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (55, '틀린 철자 덕분에 문이 열렸어요!',
   '글자는 끌어 옮기고, 눌러 돌릴 수 있어요. 두 글자를 합치면 어떨까요?',
   'c를 두 번 눌러 l의 오른쪽' || char(10) || '위에 붙이면 p가 돼요.' || char(10) || 'z는 한 번 누르면 N!' || char(10) || 'o, p, e, N 순서로 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (55, 'TooHard', '영업 끝났습니다!' || char(10) || '간판이 open일 때 오세요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (55, 3, 90);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (55, 'Imp', 'Laugh', 1, '이 가게는 문 닫았어.' || char(10) || '간판에 영어로 써 놨지!'),
  (55, 'Oona', 'Think', 0, '철자가 틀린 것 같은데…' || char(10) || '간판을 open으로 바꾸면 열리겠지?'),
  (55, 'Imp', 'Smug', 1, '흥, 글자는 다섯 개 다 써야 해.' || char(10) || '하나도 버리면 안 돼!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (55, 'Oona', 'Cheer', 0, '영업 시작! 어서 나와, 고양이야.'),
  (55, 'Imp', 'Sad', 1, '받아쓰기 공부 좀 할걸…');

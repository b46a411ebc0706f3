INSERT INTO GameState (GameID, Lv, UseInven) VALUES (28, 3, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (28, '얼음 방석이 최고예요.', '얼음은 어디에도 없어요.' || char(10) || '그럼 냉동실에서 만들까요?', '물을 냉동실에 넣고 문을 닫았다 여세요. 얼음을 밥그릇에 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (28, 'NotHungry', '더워서 입맛이 하나도 없대요.'),
  (28, 'NoBattery', '하필 지금 건전지가 다 됐어요.'),
  (28, 'Skein', '털실에 칭칭! 더 더워졌어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (28, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (28, 'Imp', 'Laugh', 1, '한여름에 털북숭이라니!' || char(10) || '저 녀석, 냉장고 위에서' || char(10) || '꼼짝도 안 할걸.'),
  (28, 'Oona', 'Think', 0, '밥그릇으로 내려오게 하자.' || char(10) || '뭘 바라는 걸까?'),
  (28, 'Oona', 'Point', 0, '물건은 눌러서 챙기고' || char(10) || '위로 끌어서 쓰자.' || char(10) || '가방이 차면 옆으로 밀고!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (28, 'Oona', 'Happy', 0, '먹으려던 게 아니라' || char(10) || '깔고 앉으려던 거구나!'),
  (28, 'Imp', 'Think', 1, '그냥 털을 깎으면 되잖아...');

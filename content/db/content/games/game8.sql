INSERT INTO GameState (GameID, Lv) VALUES (8, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (8, '우산은 사람에게,' || char(10) || '우산꽂이는 고양이에게!', '바람에도 끄떡없는 통이 있어요. 속만 비면 좋을 텐데요.',
   '우산을 두 아이에게 나눠 주고, 빈 우산꽂이를 고양이에게 끌어다 주세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (8, 'WetBox', '종이 상자가 흐물흐물 녹아내렸어요.'),
  (8, 'UseBlueUmbrella', '바람이 너무 세요.' || char(10) || '고양이까지 날아갈 뻔!'),
  (8, 'UseRedUmbrella', '휘릭! 바람에 우산이 뒤집혔어요.'),
  (8, 'UmbrellaStand', '쿵! 우산이 꽂혀 있어서 못 들어가요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (8, 2, 2);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (8, 'Imp', 'Laugh', 1, '비바람을 불렀지!' || char(10) || '고양이가 홀딱 젖었네?'),
  (8, 'Oona', 'Wet', 0, '고양이가 비를 피할 튼튼한 집이 필요해.' || char(10) || '물건을 끌어서 옮겨 보자!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (8, 'Oona', 'Happy', 0, '이제 아무도 안 젖어!'),
  (8, 'Imp', 'Sad', 1, '저기… 내 우산은 없어?');

INSERT INTO GameState (GameID, Lv) VALUES (65, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (65, '아삭아삭! 얼룩말이 원래 이런 맛이었나?', '하얀 무에 까만 줄무늬, 다리와 머리까지' || char(10) || '생기면 무엇을 닮을까요?',
   '김, 오이, 마늘을 무에 붙여 얼룩말을 만들고 사자에게 주세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (65, 'DontEat', '메롱! 아직 채소로 보인대요.'),
  (65, 'BitedHand', '앙! 배고픈 사자는 만지면 안 돼요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (65, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (65, 'Imp', 'Smug', 1, '이 사자는 지독한 편식쟁이야.' || char(10) || '채소를 먹일 수 있겠어?'),
  (65, 'Oona', 'Think', 0, '사자는 딴생각뿐이네.' || char(10) || '요리는 모양이 반이라던데!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (65, 'Oona', 'Cheer', 0, '남김없이 다 먹었다!'),
  (65, 'Imp', 'Think', 1, '잠깐, 어제 내가 먹은 케이크도' || char(10) || '설마 당근…?');

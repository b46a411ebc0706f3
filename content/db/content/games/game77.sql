INSERT INTO GameState (GameID, Lv) VALUES (77, 4);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (77, '캠핑카에는 모두의 자리가 있어요.', '꼭 가방에 넣어야 할까요?' || char(10) || '캠핑카 문은 어디 있죠?', '빈 가방을 옆으로 멀리 끌어 치우고, 짐과 고양이를 캠핑카에 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (77, 'BackOutCat', '혼자 남은 고양이가 울어요.'),
  (77, 'BackInCat', '하악! 고양이는 짐이 아니에요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (77, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (77, 'Oona', 'Cheer', 0, '캠핑 가는 날!' || char(10) || '짐 세 개랑 고양이,' || char(10) || '모두 캠핑카에 태우자.'),
  (77, 'Imp', 'Smug', 1, '짐은 가방에 싸야 제맛이지.' || char(10) || '고양이는 어쩔 건데? 히히.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (77, 'Oona', 'Cheer', 0, '창가 자리는 네 거야. 출발!'),
  (77, 'Imp', 'Angry', 1, '문을 가려 놨는데 어떻게 알았지?');

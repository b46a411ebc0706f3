INSERT INTO GameState (GameID, Lv, IfCat) VALUES (1, 1, 'Grey');
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (1, '꼬리는 숨기지 못했네요.', '소파 옆에서 무언가 살랑거려요.', '소파를 옆으로 끌고, 뒤에 있던 고양이를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (1, 'AngryCat', '하악! 낮잠 자던 동네 대장이었어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (1, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (1, 'Imp', 'Smug', 1, '회색 고양이를 이 방에 숨겼지.' || char(10) || '찾을 수 있겠어?'),
  (1, 'Oona', 'Think', 0, '물건은 꾹 잡고 끌면 옮길 수 있어.' || char(10) || '고양이를 찾으면 콕 눌러 줘!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (1, 'Oona', 'Cheer', 0, '찾았다! 같이 집에 가자.'),
  (1, 'Imp', 'Angry', 1, '쳇, 꼬리를 깜빡했군.' || char(10) || '다음엔 어림없어!');

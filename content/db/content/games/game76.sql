INSERT INTO GameState (GameID, Lv) VALUES (76, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (76, '킁킁, 여기 있었네요!', '냄새를 하나씩 없애요.' || char(10) || '냄비와 무늬가 같은' || char(10) || '물건이 있네요.',
   '양말은 바구니에, 치즈는 생쥐에게, 악마의 모자는 냄비에 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (76, 'GoAwayDog', '산책이다! 강아지가 나가 버렸어요.'),
  (76, 'ItSpilled', '앗, 뜨거워! 찌개를 다 쏟았어요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (76, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (76, 'Imp', 'Smug', 1, '고양이를 투명하게 만들었지.' || char(10) || '눈으로는 절대 못 찾아!'),
  (76, 'Oona', 'Think', 0, '강아지 코라면 찾을 거야.' || char(10) || '다른 냄새만 없다면!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (76, 'Oona', 'Cheer', 0, '잘했어, 명탐정 멍멍이!'),
  (76, 'Imp', 'Angry', 1, '어쩐지 모자에서 찌개 냄새가 나더라.');

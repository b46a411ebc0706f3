INSERT INTO GameState (GameID, Lv) VALUES (43, 4);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (43, '셋 다 0ml, 완벽하게 공평해요!', '물이 꼭 남아 있어야 할까요?' || char(10) || '꼬마 악마처럼' || char(10) || '거꾸로 생각해 봐요.',
   '휴대폰을 뒤집어 [↓ 키]' || char(10) || '물을 모두 쏟으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (43, 'ITooBad', '컵 하나가 텅 비었어요.' || char(10) || '세쌍둥이가 싸우겠어요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (43, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (43, 'Imp', 'Smug', 1, '세쌍둥이는 한 방울만 달라도 싸워.' || char(10) || '세 컵의 물을 똑같이 만들어 봐!'),
  (43, 'Oona', 'Think', 0, '425는 3으로 안 나눠지는데…' || char(10) || '생각을 확 뒤집어 볼까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (43, 'Imp', 'Dizzy', 1, '푸엣취! 왜 물이 위로 쏟아지는 거야!'),
  (43, 'Oona', 'Happy', 0, '어쨌든 똑같지? 물은 새로 떠다 줄게.');

INSERT INTO GameState (GameID, Lv, ActionLimit, UseShake) VALUES (48, 3, 4, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (48, '6, 6! 속임수에는 꾀로 맞서야죠.', '고양이가 누른 털실은 굴러가지 않아요.',
   '6이 나온 주사위를 꾹 누른 채 휴대폰을 흔드세요 [S 키].');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (48, 'CheatingDice', '아무래도 주사위가 수상해요.' || char(10) || '6이 꼭 하나만 나와요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (48, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (48, 'Imp', 'Smug', 1, '휴대폰을 흔들어 [S 키] 주사위를 굴려 봐.' || char(10) || '네 번 안에 둘 다 6이면 네가 이겨!'),
  (48, 'Oona', 'Think', 0, '하나는 벌써 6이네.' || char(10) || '저건 안 굴러가면 좋을 텐데…');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (48, 'Imp', 'Angry', 1, '붙잡고 굴리다니, 반칙이야!'),
  (48, 'Oona', 'Happy', 0, '속임수 주사위를 가져온 게 누구더라?');

INSERT INTO GameState (GameID, Lv) VALUES (72, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (72, '3초 만에 근육 완성!', '역기를 가볍게 할 수 없다면? 벽의 포스터를 보세요.', '선수의 팔을 잡고 바깥쪽 아래로 천천히, 여러 번 끌어 근육을 키우세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (72, 'Dangerous', '기우뚱! 한쪽만 빼면 위험해요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (72, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (72, 'Imp', 'Laugh', 1, '저 국수 가락 같은 팔 좀 봐!' || char(10) || '원판을 빼 주지 그래?'),
  (72, 'Oona', 'Think', 0, '선수가 역기를' || char(10) || '거뜬히 들 수 있게 도와주자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (72, 'Oona', 'Cheer', 0, '우승이다!'),
  (72, 'Imp', 'Think', 1, '저기… 내 팔도 좀 당겨 줄래?');
